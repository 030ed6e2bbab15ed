<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" name="pieces" tilewidth="80" tileheight="80" tilecount="11" columns="0">
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="1">
  <properties>
   <property name="id" type="int" value="1"/>
  </properties>
  <image width="64" height="64" source="../element/e_1_0.png"/>
 </tile>
 <tile id="2">
  <properties>
   <property name="id" type="int" value="2"/>
  </properties>
  <image width="64" height="64" source="../element/e_2_0.png"/>
 </tile>
 <tile id="3">
  <properties>
   <property name="id" type="int" value="3"/>
  </properties>
  <image width="64" height="64" source="../element/e_3_0.png"/>
 </tile>
 <tile id="4">
  <properties>
   <property name="id" type="int" value="4"/>
  </properties>
  <image width="64" height="64" source="../element/e_4_0.png"/>
 </tile>
 <tile id="5">
  <properties>
   <property name="id" type="int" value="5"/>
  </properties>
  <image width="64" height="64" source="../element/e_5_0.png"/>
 </tile>
 <tile id="6">
  <properties>
   <property name="id" type="int" value="6"/>
  </properties>
  <image width="64" height="64" source="../element/e_6_0.png"/>
 </tile>
 <tile id="7">
  <properties>
   <property name="id" type="int" value="7"/>
  </properties>
  <image width="64" height="64" source="../element/e_7_0.png"/>
 </tile>
 <tile id="8">
  <properties>
   <property name="id" type="int" value="8"/>
  </properties>
  <image width="64" height="64" source="../element/e_8_0.png"/>
 </tile>
 <tile id="9">
  <properties>
   <property name="id" type="int" value="9"/>
  </properties>
  <image width="64" height="64" source="../element/e_9_0.png"/>
 </tile>
 <tile id="50">
  <properties>
   <property name="id" type="int" value="50"/>
  </properties>
  <image width="64" height="64" source="../element/e_50_0.png"/>
 </tile>
 <tile id="100">
  <properties>
   <property name="id" type="int" value="100"/>
  </properties>
  <image width="64" height="64" source="../element/e_100_0.png"/>
 </tile>
</tileset>
